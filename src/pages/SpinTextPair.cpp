#include "pages/SpinTextPair.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>

namespace qorzul {

namespace {
constexpr int kSpinnerWidth = 16;
constexpr int kDefaultTextWidth = 24;

constexpr int kBorder = 1;

// Keeps the text `horizontal` pixels off the border at the sides (negative: onto its line) and
// clear of it at the top and bottom.
void setInnerMargin(QLineEdit* box, int horizontal) {
    box->setTextMargins(kBorder + horizontal, kBorder, kBorder + horizontal, kBorder);
}

// The look of every pair's text box: the base colour inside a one-pixel border in the palette's
// mid colour, thin enough to leave room for the digits in the narrow boxes of the System page;
// the text is painted over it. One style object serves all boxes: a style sheet gives the same
// look, but then each box carries a style object and rules of its own, close to 1 MiB over the
// boxes of all pages.
class PairBoxStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelLineEdit) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->fillRect(option->rect, option->palette.base());
        // The box with the keyboard focus is framed in the highlight colour: it shows no cursor.
        const bool focused = option->state.testFlag(State_HasFocus);
        painter->setPen(option->palette.color(focused ? QPalette::Highlight : QPalette::Mid));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    }

    static QStyle* shared() {
        static QPointer<PairBoxStyle> style;
        if (!style) {
            style = new PairBoxStyle;
            style->setParent(qApp); // lives as long as the application's own style
        }
        return style;
    }
};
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
    m_text->setFrame(false);
    m_text->setStyle(PairBoxStyle::shared());
    setInnerMargin(m_text, 0);
    m_text->setFixedWidth(kDefaultTextWidth);
    m_text->setText(numberText(initial));
    m_spinner->setObjectName(QStringLiteral("udn") + name);
    m_spinner->setRange(minimum, maximum);
    m_spinner->setValue(initial);
    m_spinner->setBoundText(m_text);

    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    placeParts();

    m_text->installEventFilter(this);
    m_text->setAccessibleDescription(tr("Up and Down change the value"));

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

bool SpinTextPair::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_text || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The steps a spin box takes for these keys.
    int steps = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
        steps = 1;
        break;
    case Qt::Key_Down:
        steps = -1;
        break;
    case Qt::Key_PageUp:
        steps = 10;
        break;
    case Qt::Key_PageDown:
        steps = -10;
        break;
    default:
        return false;
    }
    m_spinner->stepBy(steps);
    return true;
}

void SpinTextPair::setCaption(const QString& caption) {
    m_text->setAccessibleName(caption);
    m_spinner->setAccessibleName(caption);
}

void SpinTextPair::setBound(bool bound) {
    m_spinner->setBoundText(bound ? m_text : nullptr);
}

void SpinTextPair::placeParts() {
    // The spinner stands right behind the text box; both have the height of a list.
    const int height = std::max(m_text->sizeHint().height(), m_spinner->sizeHint().height());
    const int width = m_text->width();
    m_text->setGeometry(0, 0, width, height);
    m_spinner->setGeometry(width, 0, kSpinnerWidth, height);
    setFixedSize(width + kSpinnerWidth, height);
}

void SpinTextPair::setTextWidth(int pixels) {
    m_text->setFixedWidth(pixels);
    placeParts();
    if (pixels < kDefaultTextWidth) {
        // A box this narrow holds its two digits only without inner margins.
        setInnerMargin(m_text, -1);
        m_text->setAlignment(Qt::AlignCenter);
    }
}

} // namespace qorzul
