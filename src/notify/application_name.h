// SPDX-License-Identifier: GPL-3.0-or-later
// The application's name as the notification service shows it (app_name), the same text as
// UserSetting::kApplicationName, which names the settings file; a test keeps the two alike.
// A header of its own so that the notifier needs nothing from the core.
#pragma once

#include <QString>

namespace NotifyNames {
inline const QString kApplicationName = QStringLiteral("Orvel Calendar");
} // namespace NotifyNames
