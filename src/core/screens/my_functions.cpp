// SPDX-License-Identifier: GPL-3.0-or-later
// Assembles the feast-document dialog text of a day from the event documents.
#include "screens/my_functions.h"

#include "text/orvel_events_doc.h"

using namespace Qt::StringLiterals;

QString Functions::eventsDoc(const DayEntry& events, QStringView code)
{
    const QString separator = u"\n\n"_s + QString(15, u'*') + u'\n';
    QString text;
    for (const DayItem& item : events) {
        const LangText& record = recordOf(item);
        std::optional<QString> doc = OrvelEventsDoc::findEevent(record.enUS.trimmed(), code);
        if (!doc) {
            // The event table only places events that have a document, so this is a fault
            // elsewhere (a renamed catalog text, say). Dropping the item would hide that the
            // day has it; show its name in the document layout instead, in the language the
            // documents would have had.
            const QString name = record.lookup(code).value_or(record.enUS).trimmed();
            doc = OrvelEventsDoc::compose(name, {});
        }
        text += *doc + separator;
    }
    return text;
}
