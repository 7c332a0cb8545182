#pragma once

#include "pages/PageBase.h"

#include <array>

class QButtonGroup;
class QRadioButton;

namespace qorzul {

// The "Digital Display" tab: the seven multi-picture layouts (four 4X pages, two 9X pages, one
// 16X page), the display dwell time and the picture adjustments. The mode and page shown are a
// choice of this page only. Its handlers do not look at bRefreshing; showing the image stores
// nothing.
class DisplayPage : public PageBase {
    Q_OBJECT

public:
    enum Mode { Quad = 0, Nine = 1, Sixteen = 2 }; // "4X", "9X", "16X"; optSetDisp(mode)
    static constexpr int kPageCount = 4;

    DisplayPage(ConfigImage& image, ModeSettings& mode, QWidget* parent = nullptr);

    // Fills the cell lists for the model and disables what it lacks, then selects "4X" and page
    // "1". The lists stay as they are when the model changes later.
    void applyModelLayout(bool nineCamera);
    // Shows the first 4X page of the image, whatever the page showed before.
    void showImage();

    // Select an option as the operator would; selecting the one already selected runs nothing.
    void selectDisplayMode(Mode mode);
    void selectDisplayPage(int page); // 1..4
    int selectedMode() const;         // Mode, or -1 before the first selection
    int selectedPage() const;         // 1..4, or 0 before the first selection

    void RefreshDisplayMode(int mode);
    void RefreshDisplayPage(int page);
    void SetLayoutCell(int list);

    // The system settings this page shows, shown with the System page's: only the text boxes
    // are filled, the spinners keep their values.
    void showDwellTime();
    void showPictureAdjustments();

private:
    void buildControls();
    // The dwell time and picture adjustment fields, bound to their bytes.
    QGridLayout* buildFields();
    void layoutLists(bool nineCamera);
    void enableListsFor(int width);
    void showTable(int table, int width);
    void showEntry(int list, int value);
    QButtonGroup* makeOptions(const QString& base, const QStringList& captions, QWidget* box,
                              std::vector<QRadioButton*>& buttons);

    bool m_nineLayout = false;
    CameraLists m_cells{};
    std::vector<QRadioButton*> m_modeOptions;
    std::vector<QRadioButton*> m_pageOptions;
    QButtonGroup* m_modeGroup = nullptr;
    QButtonGroup* m_pageGroup = nullptr;
    SpinTextPair* m_dwellMinute = nullptr;
    SpinTextPair* m_dwellSecond = nullptr;
    SpinTextPair* m_hue = nullptr;
    SpinTextPair* m_contrast = nullptr;
    SpinTextPair* m_saturation = nullptr;
    SpinTextPair* m_brightness = nullptr;
    Bindings m_dwellTime;
    Bindings m_pictureAdjustments;
};

} // namespace qorzul
