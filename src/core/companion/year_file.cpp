// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/year_file.h"

#include "companion/ical_writer.h"

#include <QSaveFile>

// The whole calendar is turned into bytes before the target is touched, so QSaveFile is opened
// only to write one complete buffer.
std::optional<QString> YearFile::save(const QString& path, const YearFileRequest& request,
                                      const QDateTime& stamp)
{
    const QByteArray bytes =
        IcalWriter::write(YearCalendarExport::build(request.year, request.solar, request.kinds,
                                                    request.code, request.remindAt),
                          stamp);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write counts as failure: its reason is kept, then cancelWriting discards the
    // temporary file, so the old file at `path` stays as it was.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
