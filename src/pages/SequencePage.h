#pragma once

#include "pages/PageBase.h"

#include <array>

namespace qorzul {

// The "Sequence" tab: the four camera sequences, one shown at a time, each step a list of the
// cameras. On the nine-camera model a sequence has nine steps, shown in the upper left three by
// three lists. Choices store through the sequence table setters unless a refresh is running.
class SequencePage : public PageBase {
    Q_OBJECT

public:
    SequencePage(ConfigImage& image, ModeSettings& mode, QWidget* parent = nullptr);

    // Fills the step lists for the model and disables the lists a nine-camera sequence lacks. The
    // page maps lists to steps by the layout it was last given.
    void applyModelLayout(bool nineCamera);
    // Shows sequence 1 of the image, as after every replacement of the image.
    void showImage();
    // Shows sequence `number` (1..4).
    void showSequence(int number);

    // Chooses camera k + 1 in the list of step k, each through its handler as an operator would,
    // for every step of the layout the page was last given.
    void chooseStepsInOrder();

    // Shows the sequence numbered in txtSeqNo; changes nothing in the image.
    void RefreshSequencePage();
    // Stores a camera number into entry `entry` of the sequence numbered in txtSeqNo.
    void SetSequenceStep(Byte value, int entry);

private:
    int stepWidth() const { return m_nineLayout ? 3 : 4; }
    void onStepChosen(int list, int position);

    bool m_nineLayout = false;
    SpinTextPair* m_seqNo = nullptr;
    CameraLists m_steps{};
};

} // namespace qorzul
