#pragma once

#include <QSpinBox>
#include <QString>
#include <QWidget>

class QLineEdit;

namespace qorzul {

// Numbers are shown with at least two digits: 5 -> "05", 216 -> "216".
QString numberText(long long value);
// The number a text holds; 0 for an empty text or one that holds no number.
long long numericValue(const QString& text);

// The arrows of a spinner/text pair. A QSpinBox that shows only its arrows, so that tests and
// the main window can drive it through the usual QSpinBox calls (setValue, stepUp, stepDown).
// When bound, a step continues from the number shown in the partner text box, because the
// refreshes set only that text; otherwise it continues from its own value. A step never leaves
// the range; a shown number outside the range is brought back to its nearer end.
class UpDown : public QSpinBox {
    Q_OBJECT

public:
    explicit UpDown(QWidget* parent = nullptr);

    void setBoundText(QLineEdit* text) { m_boundText = text; }
    bool isBound() const { return m_boundText != nullptr; }

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    long long stepBase() const;
    int steppedFrom(long long base, int steps) const;

    QLineEdit* m_boundText = nullptr;
};

// A read-only text box (`txtX`) and its spinner (`udnX`) side by side. The text is what the
// page shows and what the handlers store; the spinner is how the operator changes it. A refresh
// calls setText and leaves the spinner alone. Each page connects the two signals to the handler
// its rules give: textChanged fires whoever changed the text (not when the same text is set
// again), spinnerValueChanged fires when the spinner's value changes.
//
// The text box is the pair's stop for the keyboard: Up and Down (Page Up and Page Down for ten)
// step the spinner as its arrows do. The spinner takes the focus only when it is clicked.
class SpinTextPair : public QWidget {
    Q_OBJECT

public:
    // `name` is the shared part of the two objectNames: "Day" gives txtDay and udnDay.
    SpinTextPair(const QString& name, int minimum, int maximum, int initial,
                 QWidget* parent = nullptr);

    QLineEdit* textBox() const { return m_text; }
    UpDown* spinner() const { return m_spinner; }

    QString text() const;
    // The number shown; 0 when the text is empty.
    long long shownValue() const;
    // Shows a text; fires textChanged only when it differs from the one shown.
    void setText(const QString& text);
    // Shows a number with at least two digits.
    void showValue(long long value) { setText(numberText(value)); }

    int spinnerValue() const { return m_spinner->value(); }
    int minimum() const { return m_spinner->minimum(); }
    int maximum() const { return m_spinner->maximum(); }
    // As if the operator moved the spinner: one step up or down, or straight to a value.
    void stepUp() { m_spinner->stepUp(); }
    void stepDown() { m_spinner->stepDown(); }
    void setSpinnerValue(int value) { m_spinner->setValue(value); }

    // Whether a step continues from the number shown (the default) or from the spinner's own
    // value.
    void setBound(bool bound);
    // Width of the text box in pixels; the spinner keeps its own narrow width.
    void setTextWidth(int pixels);
    // The name a screen reader announces for the text box and the spinner ("Time, hour").
    void setCaption(const QString& caption);

signals:
    void textChanged(const QString& text);
    void spinnerValueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeParts();

    QLineEdit* m_text = nullptr;
    UpDown* m_spinner = nullptr;
};

} // namespace qorzul
