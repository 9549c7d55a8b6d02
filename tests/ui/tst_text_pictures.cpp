// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of short texts that the month tables draw: whether a text is drawn directly (the
// first time), made into a picture (the second) or taken from the kept picture (every time
// after), it lands on the same pixels as the text drawn by the painter.
#include "paint/text_pixmaps.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
QImage page()
{
    QImage image(90, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The largest difference of one colour channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}
} // namespace

class TestTextPictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void samePixelsEveryTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QPointF>("at");
        QTest::newRow("day number, black, whole pixel")
            << QStringLiteral("28") << 20 << false << QColor(Qt::black) << QPointF(10, 12);
        // The selected day's number is white on its disc; here on a grey page of its own.
        QTest::newRow("day number, white, between pixels")
            << QStringLiteral("7") << 24 << false << QColor(Qt::white) << QPointF(20.4, 8.6);
        QTest::newRow("weekday, bold, between pixels")
            << QStringLiteral("Wed") << 15 << true << QColor(Qt::black) << QPointF(5.5, 30.5);
        QTest::newRow("Farsi digits")
            << QStringLiteral("۱۲") << 18 << false << QColor(Qt::black) << QPointF(33.7, 21.2);
    }
    void samePixelsEveryTime()
    {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QColor, color);
        QFETCH(QPointF, at);
        QFont font;
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        const QColor ground = color == Qt::white ? QColor(Qt::darkGray) : QColor(Qt::white);

        // The painter's own drawing, at the whole pixel the pictures are placed at.
        QImage expected = page();
        expected.fill(ground);
        {
            QPainter painter(&expected);
            painter.setFont(font);
            painter.setPen(color);
            painter.drawStaticText(QPointF(qRound(at.x()), qRound(at.y())), laid);
        }
        QImage blank = page();
        blank.fill(ground);
        QVERIFY(largestDifference(expected, blank) > 100); // the text left its ink

        // Each row's text is new to the pictures, so the first call is the first time.
        const QString key = font.key();
        for (const char* time : {"first", "second", "third"}) {
            QImage drawn = page();
            drawn.fill(ground);
            QPainter painter(&drawn);
            TextPixmaps::drawStatic(painter, at, laid, font, key, color);
            painter.end();
            // Antialiased edges blended from a picture may round a level apart.
            QVERIFY2(largestDifference(drawn, expected) <= 2, time);
        }
    }
};

QTEST_MAIN(TestTextPictures)
#include "tst_text_pictures.moc"
