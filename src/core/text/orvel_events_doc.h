// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of the feasts and Mbattal days in English, Farsi and Arabic, and their lookup
// by the English text of the event.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

class OrvelEventsDoc
{
public:
    // The document of the event whose English catalog text, trimmed, is `trimmedEnglishText`:
    // Farsi for "fa_IR", Arabic for "ar", English for every other code. No value for a text
    // that is not one of the sixteen event texts (callers trim first: an untrimmed text misses).
    static std::optional<QString> findEevent(QStringView trimmedEnglishText, QStringView code);

    // The layout every document shares: an empty first line, the heading indented by four
    // blanks, each paragraph after an empty line with every line indented by
    // `paragraphIndent` blanks, and a last line of four blanks.
    static QString compose(const QString& heading, const QList<QStringList>& paragraphs,
                           int paragraphIndent = 4);

    static QString ashorehEn();
    static QString eidSmallEn();
    static QString alfilEn();
    static QString kersaEn();
    static QString eidBigEn();
    static QString kenshiEn();
    static QString yahyaEn();
    static QString majorEn();
    static QString minorEn();

    static QString ashorehFa();
    static QString eidSmallFa();
    static QString alfilFa();
    static QString kersaFa();
    static QString eidBigFa();
    static QString kenshiFa();
    static QString yahyaFa();
    static QString majorFa();
    static QString minorFa();

    static QString ashorehAr();
    static QString eidSmallAr();
    static QString alfilAr();
    static QString kersaAr();
    static QString eidBigAr();
    static QString kenshiAr();
    static QString yahyaAr();
    static QString majorAr();
    static QString minorAr();

private:
    // One document serves all five Panja days and one both Sheshian days; they are reached
    // only through findEevent.
    static QString panjaEn();
    static QString panjaFa();
    static QString panjaAr();
    static QString sheshianEn();
    static QString sheshianFa();
    static QString sheshianAr();
};
