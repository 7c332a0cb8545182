/*
 * Puts the program's questions to the operator through Qt's modal dialogs, so each call returns
 * only once the dialog is closed. A message box's result is turned into an Answer, while the file,
 * folder and port questions return a string that is empty when nothing was chosen. Only the port
 * question leaves something behind for the next one.
 */
#include "app/Prompts.h"

#include "app/NetworkPortDialog.h"

#include <QFileDialog>
#include <QMessageBox>

namespace qorzul {

Prompts::Answer QtPrompts::ask(QWidget* parent, const QString& title, const QString& text,
                               Buttons buttons) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    // Cancel lands here with any result not named above, so a caller never takes an unexpected one
    // for a Yes.
    default:
        return Answer::Cancel;
    }
}

QString QtPrompts::openFileName(QWidget* parent, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

QString QtPrompts::saveFileName(QWidget* parent, const QString& filter, const QString& suffix) {
    // The standard save dialog asks before it overwrites an existing file, under the name with
    // the suffix added.
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string, the same as a cancel, should the list be empty.
    return dialog.selectedFiles().value(0);
}

QString QtPrompts::folderName(QWidget* parent) {
    return QFileDialog::getExistingDirectory(parent);
}

QString QtPrompts::networkPort(QWidget* parent) {
    const QString address = NetworkPortDialog::ask(parent, m_networkGiven);
    // A cancelled question keeps the earlier address, so the next one still starts with it.
    if (!address.isEmpty())
        m_networkGiven = address;
    return address;
}

} // namespace qorzul
