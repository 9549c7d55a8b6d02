#include "settings/user_set.h"

#include "text/lang_text.h"

#include <QLocale>

namespace {
// Writes one value and reports whether the store has it on disk.
bool write(QSettings& store, const QString& key, const QVariant& value)
{
    store.setValue(key, value);
    store.sync();
    return store.status() == QSettings::NoError;
}
} // namespace

QString UserSetting::systemLanguageOf(const QString& localeName)
{
    return localeName.section(u'_', 0, 0);
}

QString UserSetting::_systemLocale()
{
    static const QString language = systemLanguageOf(QLocale::system().name());
    return language;
}

QStringList UserSetting::defaultCalendar(const QString& systemLanguage)
{
    if (systemLanguage == u"fa")
        return {CalendarKey::orvel, CalendarKey::shamsi};
    return {CalendarKey::orvel, CalendarKey::greg};
}

QString UserSetting::defaultLanguage(const QString& systemLanguage)
{
    if (systemLanguage == u"fa")
        return LangCode::faIR;
    if (systemLanguage == u"ar")
        return LangCode::ar;
    return LangCode::enUS;
}

std::optional<QStringList> UserSetting::storedCalendar(const QSettings& store)
{
    if (store.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = store.value(_kCalendarChoose);
    QStringList keys;
    switch (value.typeId()) {
    case QMetaType::QStringList:
        keys = value.toStringList();
        break;
    case QMetaType::QString:
        // The INI store writes a one-item list as a plain text and reads it back as one.
        keys = QStringList{value.toString()};
        break;
    default:
        return std::nullopt;
    }
    // Up to three keys; a repeated key is allowed, the calendar-order screen may store one.
    if (keys.isEmpty() || keys.size() > 3)
        return std::nullopt;
    for (const QString& key : keys) {
        if (!CalendarKey::isKnown(key))
            return std::nullopt;
    }
    return keys;
}

std::optional<QString> UserSetting::storedLanguage(const QSettings& store)
{
    if (store.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = store.value(_kLanguageCode);
    if (value.typeId() != QMetaType::QString || !LangCode::isKnown(value.toString()))
        return std::nullopt;
    return value.toString();
}

void UserSetting::getCalendar(CalenderKind& kind)
{
    const QSettings store;
    getCalendar(kind, store, _systemLocale());
}

void UserSetting::getCalendar(CalenderKind& kind, const QSettings& store,
                              const QString& systemLanguage)
{
    kind.display = storedCalendar(store).value_or(defaultCalendar(systemLanguage));
}

void UserSetting::getDefaultLanguage(LocalLang& lang)
{
    const QSettings store;
    getDefaultLanguage(lang, store, _systemLocale());
}

void UserSetting::getDefaultLanguage(LocalLang& lang, const QSettings& store,
                                     const QString& systemLanguage)
{
    lang.name = storedLanguage(store).value_or(defaultLanguage(systemLanguage));
}

void UserSetting::getLanguage(const Update& update, LocalLang& lang)
{
    const QSettings store;
    getLanguage(update, lang, store);
}

void UserSetting::getLanguage(const Update& update, LocalLang& lang, const QSettings& store)
{
    const QString code = storedLanguage(store).value_or(LangCode::enUS);
    update([&lang, code] { lang.name = code; });
}

bool UserSetting::setCalendar(const QStringList& keys)
{
    QSettings store;
    return setCalendar(keys, store);
}

bool UserSetting::setCalendar(const QStringList& keys, QSettings& store)
{
    return write(store, _kCalendarChoose, keys);
}

bool UserSetting::setLanguage(const QString& code)
{
    QSettings store;
    return setLanguage(code, store);
}

bool UserSetting::setLanguage(const QString& code, QSettings& store)
{
    return write(store, _kLanguageCode, code);
}
