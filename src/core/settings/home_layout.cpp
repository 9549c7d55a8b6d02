// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/home_layout.h"

namespace {
const QString kStacked = QStringLiteral("stacked");
const QString kSideBySide = QStringLiteral("side-by-side");
} // namespace

QString HomeLayoutSetting::text(HomeLayout layout)
{
    return layout == HomeLayout::SideBySide ? kSideBySide : kStacked;
}

HomeLayout HomeLayoutSetting::fromValue(const QVariant& value)
{
    // Only a text is ours; a list ("side-by-side, stacked" reads as one), a number or a byte
    // array is not, and neither is a value in another case or with blanks around it.
    if (value.typeId() == QMetaType::QString && value.toString() == kSideBySide)
        return HomeLayout::SideBySide;
    return HomeLayout::Stacked;
}

HomeLayout HomeLayoutSetting::stored(const QSettings& store)
{
    if (store.status() == QSettings::AccessError)
        return HomeLayout::Stacked;
    return fromValue(store.value(kKey));
}

bool HomeLayoutSetting::write(HomeLayout layout, QSettings& store)
{
    store.setValue(kKey, text(layout));
    store.sync();
    return store.status() != QSettings::AccessError && stored(store) == layout;
}
