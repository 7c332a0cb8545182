#pragma once

#include <QMenu>

namespace qorzul {

class Prompts;

// "&Language" in "&Help": English, each shipped language by its own name, and "System
// language", one of them checked. The choice is remembered for the next start, when it takes
// effect; a box says so.
class LanguageMenu : public QMenu {
    Q_OBJECT

public:
    // `window` is the parent of the box.
    LanguageMenu(Prompts& prompts, QWidget* window, QWidget* parent = nullptr);

private:
    void choose(const QString& code);

    Prompts& m_prompts;
    QWidget* m_window = nullptr;
};

} // namespace qorzul
