#include "pages/SpinTextPair.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include <algorithm>

namespace qorzul {

namespace {
constexpr int kSpinnerWidth = 16;
constexpr int kDefaultTextWidth = 24;
} // namespace

QString numberText(long long value) {
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

long long numericValue(const QString& text) {
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

UpDown::UpDown(QWidget* parent)
    : QSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setWrapping(false);
    // Only the arrows show; the number lives in the partner text box.
    lineEdit()->setVisible(false);
    setFocusPolicy(Qt::ClickFocus);
    setFixedWidth(kSpinnerWidth);
}

long long UpDown::stepBase() const {
    return m_boundText ? numericValue(m_boundText->text()) : value();
}

int UpDown::steppedFrom(long long base, int steps) const {
    return static_cast<int>(std::clamp<long long>(base + steps, minimum(), maximum()));
}

void UpDown::stepBy(int steps) {
    const long long base = stepBase();
    const int target = steppedFrom(base, steps);
    if (target == base)
        return; // at the end of the range
    if (target == value())
        emit valueChanged(target); // the text showed another number: the step still counts
    else
        setValue(target);
}

QAbstractSpinBox::StepEnabled UpDown::stepEnabled() const {
    const long long base = stepBase();
    StepEnabled enabled = StepNone;
    if (steppedFrom(base, 1) != base)
        enabled |= StepUpEnabled;
    if (steppedFrom(base, -1) != base)
        enabled |= StepDownEnabled;
    return enabled;
}

QSize UpDown::sizeHint() const {
    return {kSpinnerWidth, QSpinBox::sizeHint().height()};
}

QSize UpDown::minimumSizeHint() const {
    return {kSpinnerWidth, QSpinBox::minimumSizeHint().height()};
}

SpinTextPair::SpinTextPair(const QString& name, int minimum, int maximum, int initial,
                           QWidget* parent)
    : QWidget(parent)
    , m_text(new QLineEdit(this))
    , m_spinner(new UpDown(this)) {
    m_text->setObjectName(QStringLiteral("txt") + name);
    m_text->setReadOnly(true);
    m_text->setFixedWidth(kDefaultTextWidth);
    m_text->setText(numberText(initial));
    m_spinner->setObjectName(QStringLiteral("udn") + name);
    m_spinner->setRange(minimum, maximum);
    m_spinner->setValue(initial);
    m_spinner->setBoundText(m_text);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_text);
    layout->addWidget(m_spinner);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    connect(m_text, &QLineEdit::textChanged, this, &SpinTextPair::textChanged);
    connect(m_spinner, &QSpinBox::valueChanged, this, &SpinTextPair::spinnerValueChanged);
}

QString SpinTextPair::text() const {
    return m_text->text();
}

long long SpinTextPair::shownValue() const {
    return numericValue(m_text->text());
}

void SpinTextPair::setText(const QString& text) {
    if (m_text->text() != text)
        m_text->setText(text);
}

void SpinTextPair::setBound(bool bound) {
    m_spinner->setBoundText(bound ? m_text : nullptr);
}

void SpinTextPair::setTextWidth(int pixels) {
    m_text->setFixedWidth(pixels);
}

} // namespace qorzul
