#include "app/RemoteKeyboard.h"

#include "app/Prompts.h"
#include "app/WindowPlace.h"
#include "text/qt/TranslatedText.h"
#include "transfer/RemoteKeys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace qorzul {

RemoteKeyboard::RemoteKeyboard(SerialLink& link, ModeSettings& mode, Prompts& prompts,
                               QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_link(link)
    , m_mode(mode)
    , m_prompts(prompts) {
    setObjectName(QStringLiteral("frmRemote"));
    setWindowTitle(tr("Remote Keyboard"));

    //: The name the unit's panel carries above these keys.
    auto* functions = new QGroupBox(tr("Varnholt"));
    functions->setObjectName(QStringLiteral("Frame3"));
    auto* functionGrid = new QGridLayout(functions);
    auto* cameras = new QGroupBox(tr("Camera Button"));
    cameras->setObjectName(QStringLiteral("Frame1"));
    auto* cameraGrid = new QGridLayout(cameras);

    int functionCount = 0;
    for (const RemoteKey& key : kRemoteKeys) {
        // The function keys' captions are marked where the keys are listed; the camera keys'
        // numbers stay as they are in every language.
        auto* button = new QPushButton(translatedNoop("RemoteKeys", key.caption));
        button->setObjectName(
            QString::fromLatin1(key.objectName.data(), qsizetype(key.objectName.size())));
        const std::uint8_t code = key.code;
        connect(button, &QPushButton::clicked, this, [this, code] { press(code); });
        if (key.group == KeyGroup::Camera) {
            // A key captioned "7" alone would be read out as a bare number.
            //: %1 is the camera's number.
            button->setAccessibleName(tr("Camera %1").arg(button->text()));
            cameraGrid->addWidget(button, (key.code - 1) / 4, (key.code - 1) % 4);
        } else {
            functionGrid->addWidget(button, functionCount / 4, functionCount % 4);
            ++functionCount;
        }
    }

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(functions);
    layout->addWidget(cameras);
}

void RemoteKeyboard::press(std::uint8_t keyCode) {
    // A press blocks the windows for its 210 ms; a click meanwhile waits in the queue and sends
    // its own whole frame afterwards.
    const TransferResult result = sendRemoteKey(m_link, m_mode, keyCode);
    if (!result.ok)
        m_prompts.warning(this, translated(result.message));
}

void RemoteKeyboard::hideEvent(QHideEvent* event) {
    keepWindowPlace(*this);
    QWidget::hideEvent(event);
}

} // namespace qorzul
