// SPDX-License-Identifier: GPL-3.0-or-later
// A text in a box, laid out with the paragraph direction the layout expects instead of the one
// Qt would guess from the first strong letter. Farsi and Arabic texts of the catalog store their
// punctuation and brackets in display order for a left-to-right paragraph that is right-aligned;
// a guessed right-to-left paragraph would move brackets and full stops to the wrong side, and
// plain Qt::AlignRight would follow the guess. So: left-to-right paragraphs, and right alignment
// that is absolute.
#pragma once

#include <QTextLayout>
#include <QWidget>
#include <memory>
#include <vector>

class TextLabel : public QWidget
{
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // Horizontal alignment (Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter); made absolute.
    void setAlignment(Qt::Alignment alignment);
    void setPixelSize(double pixelSize);
    void setBold(bool bold);
    void setColor(const QColor& color);
    void setWordWrap(bool wrap);
    // Shrinks the font until one line fits the width (the text is never cut).
    void setShrinkToFit(bool shrink);
    // A wrapped paragraph's further lines start where its text does, after its leading blanks
    // (left-aligned text only), so an indented paragraph stays indented as a whole.
    void setHangingIndent(bool hang);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wrap; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont effectiveFont(int width) const;
    QSizeF layoutSize(int width, const QFont& font) const;
    void forget();

    // The text laid out at a width in a font: its size and its lines.
    struct Laid
    {
        int width = 0;
        QFont font;
        QSizeF size;
        std::shared_ptr<std::vector<std::unique_ptr<QTextLayout>>> layouts;
    };
    Laid layOut(int width, const QFont& font) const;

    // Sizes asked again with the same width and font (a layout pass asks several times).
    struct Measured
    {
        int width;
        QFont font;
        QSizeF size;
    };
    mutable QList<Measured> m_measured;
    mutable Laid m_laid; // the last layout made, kept for the paint

    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QColor m_color = Qt::black;
    bool m_wrap = false;
    bool m_shrink = false;
    bool m_hangingIndent = false;
};
