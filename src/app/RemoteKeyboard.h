#pragma once

#include <QWidget>

namespace qorzul {

struct ModeSettings;
class Prompts;
class SerialLink;

// frmRemote: the unit's front-panel keys. Each button sends one key frame with the stored unit
// address; the window keeps no state of its own.
class RemoteKeyboard : public QWidget {
    Q_OBJECT

public:
    RemoteKeyboard(SerialLink& link, ModeSettings& mode, Prompts& prompts,
                   QWidget* parent = nullptr);

protected:
    // The place is kept whenever the window goes, so the next run shows it there again.
    void hideEvent(QHideEvent* event) override;

private:
    void press(std::uint8_t keyCode);

    SerialLink& m_link;
    ModeSettings& m_mode;
    Prompts& m_prompts;
};

} // namespace qorzul
