// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/digit_field.h"

#include "paint/material_icons.h"
#include "screens/layout_metrics.h"
#include "text/local_number.h"

#include <QAccessible>
#include <QGridLayout>
#include <QLabel>
#include <QValidator>

namespace {
constexpr quint32 kErrorColor = 0xFFD32F2F; // red 700, the usual colour of a field's error

// Accepts up to `maxDigits` digits of any of the three digit sets and rewrites them as ASCII in
// place (QLineEdit takes a validator's rewritten text), so the field never shows or holds a
// digit the forms would not parse. The whole input is checked, not each key: QLineEdit would
// otherwise cut a long paste to the limit and accept what is left, whereas here the whole paste
// is refused.
class TypedDigitsValidator : public QValidator
{
public:
    TypedDigitsValidator(int maxDigits, QObject* parent) : QValidator(parent), m_max(maxDigits) {}

    State validate(QString& input, int&) const override
    {
        const QString ascii = LocalNum::typedToAscii(input);
        if (ascii.size() > m_max)
            return Invalid;
        for (const QChar c : ascii) {
            if (c < u'0' || c > u'9')
                return Invalid;
        }
        // One UTF-16 unit for one, so the cursor stays where it was.
        input = ascii;
        return Acceptable;
    }

private:
    int m_max;
};
} // namespace

DigitField::DigitField(int maxDigits, QWidget* parent)
    : QWidget(parent), m_label(new TextLabel(this)), m_icon(new QLabel(this)),
      m_edit(new QLineEdit(this)), m_error(new TextLabel(this))
{
    m_edit->setValidator(new TypedDigitsValidator(maxDigits, m_edit));
    m_edit->setInputMethodHints(Qt::ImhDigitsOnly);
    m_error->setColor(QColor::fromRgba(kErrorColor));
    m_error->setWordWrap(true);
    m_error->hide();
    m_icon->hide();
    m_label->setColor(QColor(0, 0, 0, 153));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(2);
    layout->addWidget(m_label, 0, 1);
    layout->addWidget(m_icon, 1, 0);
    layout->addWidget(m_edit, 1, 1);
    layout->addWidget(m_error, 2, 1);
    layout->setColumnStretch(1, 1);
    setFocusProxy(m_edit);
}

void DigitField::setLabel(const QString& label)
{
    m_label->setText(label);
    m_edit->setPlaceholderText(label);
    m_edit->setAccessibleName(label.simplified());
}

void DigitField::setPixelSize(double size)
{
    QFont f = m_edit->font();
    f.setPixelSize(qMax(1, qRound(size)));
    m_edit->setFont(f);
    m_label->setPixelSize(size * 0.75);
    m_error->setPixelSize(qMax(12.0, size * 0.75));
}

void DigitField::setTextAlignment(Qt::Alignment alignment)
{
    m_label->setAlignment(alignment);
    m_error->setAlignment(alignment);
    m_edit->setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute |
                         Qt::AlignVCenter);
}

void DigitField::setIconVisible(bool visible, double size)
{
    auto* icon = static_cast<QLabel*>(m_icon);
    icon->setPixmap(
        MaterialIcons::icon(MaterialGlyph::dateRange, QColor(0, 0, 0, 138), qRound(size))
            .pixmap(qRound(size), qRound(size)));
    icon->setVisible(visible);
}

void DigitField::setError(const std::optional<QString>& error)
{
    const bool wasShown = !m_error->isHidden();
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    m_edit->setAccessibleDescription(error.value_or(QString()));
    if (error && (!wasShown || m_error->text() != *error)) {
        QAccessibleEvent alert(m_error, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
