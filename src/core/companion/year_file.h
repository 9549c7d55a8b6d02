// SPDX-License-Identifier: GPL-3.0-or-later
// A year's calendar file saved from the window: the same file as `orvelcal ics`, replaced only
// once it is completely written.
#pragma once

#include "occasions/occasion_kind.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

struct YearFileRequest
{
    int year = 0;
    bool solar = false;
    QList<OccasionKind> kinds;
    QString code;
    std::optional<QTime> remindAt;
};

namespace YearFile {
// Writes the calendar of `request` to `path` through a temporary file beside it that replaces
// the old file only when complete (QSaveFile): a failed write leaves the old file as it was.
// No value on success; otherwise the system's reason.
// Precondition: a year of the forms' range, at least one kind, LangCode::isKnown(code).
std::optional<QString> save(const QString& path, const YearFileRequest& request,
                            const QDateTime& stamp);
} // namespace YearFile
