#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace qorzul {

// Every question, message box and file dialog of the program goes through this
// interface, so tests answer them without a person.
class Prompts {
public:
    enum class Answer { Yes, No, Cancel, Ok };
    enum class Buttons { Ok, YesNo, YesNoCancel };

    virtual ~Prompts() = default;
    // A box with no icon, as the unit's own tools show them.
    virtual Answer ask(QWidget* parent, const QString& title, const QString& text,
                       Buttons buttons) = 0;
    // Empty when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& filter) = 0;
    // `suffix` ("txt") is added to a name typed without one, before the dialog asks whether to
    // replace a file of that name.
    virtual QString saveFileName(QWidget* parent, const QString& filter, const QString& suffix) = 0;
    // Asks for the address of a unit behind a device server: "tcp://HOST:PORT" or
    // "rfc2217://HOST:PORT", empty when cancelled.
    virtual QString networkPort(QWidget* /*parent*/) { return {}; }
    // A folder to put files in ("Read Each to Folder..."); empty when cancelled.
    virtual QString folderName(QWidget* /*parent*/) { return {}; }

    void warning(QWidget* parent, const QString& text) {
        ask(parent, QCoreApplication::translate("Prompts", "Warning"), text, Buttons::Ok);
    }
};

// The real dialogs: Qt's standard message boxes and file dialogs.
class QtPrompts : public Prompts {
public:
    Answer ask(QWidget* parent, const QString& title, const QString& text,
               Buttons buttons) override;
    QString openFileName(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& filter, const QString& suffix) override;
    // The question starts with the address given last in this run, so that one the device
    // server refused is mended rather than typed again.
    QString networkPort(QWidget* parent) override;
    QString folderName(QWidget* parent) override;

private:
    QString m_networkGiven;
};

} // namespace qorzul
