/*
 * Maps each panel to its report, its patient box and its places in the list of 23 save values.
 * saveValues and otherColumns read the same slot table, so a column is saved from the control it
 * is shown in. No control is touched here: the caller's function supplies the texts.
 */
#include "forms/coagulation_serology/normal_range/normal_range_panels.h"

#include "platform/vb/conversions.h"

#include <array>
#include <utility>
#include <vector>

namespace lab::normalrange {

namespace {

// Positions 3 to 23 of the save (position 11 is the panel number): the
// column, the one panel that fills it and the control it comes from.
struct Slot {
    // Counted from 1, so Control at 3 goes to values[2].
    int position;
    const char* column;
    int panel;
    int source;
};

// Positions 1, 2 and 11 are missing because saveValues fills them itself.
const std::array<Slot, 20> kSlots{{
    {3, "Control", 0, 2},          {4, "Activity", 0, 3},       {5, "INR", 0, 4},
    {6, "Report", 0, 0},           {7, "Direct", 1, kDirectCombo}, {8, "Indirect", 1, kIndirectCombo},
    {9, "Bleeding", 2, 18},        {10, "Clotting", 2, 19},     {12, "TUptake", 8, 11},
    {13, "T3", 8, 13},             {14, "T4", 8, 20},           {15, "FTI", 8, 25},
    {16, "PBI", 8, 27},            {17, "TSH", 8, 29},          {18, "FT4", 8, 31},
    {19, "LH", 9, 38},             {20, "FSH", 9, 37},          {21, "Prolactin", 9, 36},
    {22, "TotalPSA", 10, 32},      {23, "FreePSA", 10, 34},
}};

}  // namespace

bool isPanel(int panel) { return panel >= 0 && panel < kPanelCount; }

std::optional<PanelReport> reportOf(int panel) {
    switch (panel) {
    case 0: return PanelReport{"\\ProthrombinTime.rpt", "Prothrombin Time"};
    case 1: return PanelReport{"\\CoombsTest.rpt", "Coomb's Test"};
    case 2: return PanelReport{"\\BleedingClottingTime.rpt", "Bleeding and Clotting Time"};
    case 3: case 4: case 5: case 6: return PanelReport{"\\NormalRange.rpt", "Normal Range"};
    case 7: case 8: case 9: case 10: case 11: return PanelReport{"\\NormalRangePanel.rpt", "Normal Range"};
    default: return std::nullopt;
    }
}

int patientBox(int panel) {
    switch (panel) {
    case 0: return 1;
    case 1: return 14;
    case 3: return 21;
    case 4: return 23;
    case 5: return 24;
    case 6: return 12;
    case 7: return 10;
    case 11: return 39;
    default: return kNone;
    }
}

const std::vector<ColumnPlace>& otherColumns() {
    // Built on the first call and then kept, so the returned reference stays valid.
    static const std::vector<ColumnPlace> columns = [] {
        std::vector<ColumnPlace> out;
        for (const Slot& s : kSlots) out.push_back({s.column, s.source});
        return out;
    }();
    return columns;
}

QStringList saveValues(const QString& requestNum, int panel, const std::function<QString(int source)>& text) {
    // Panel 2, for example, fills the request number, values[8] and values[9] from boxes 18 and
    // 19, and values[10] with "2"; the other places stay empty.
    QStringList values(23);
    values[0] = requestNum;
    const int patient = patientBox(panel);
    if (patient != kNone) values[1] = vb::Trim(text(patient));
    values[10] = QString::number(panel);
    for (const Slot& s : kSlots)
        if (s.panel == panel) values[s.position - 1] = vb::Trim(text(s.source));
    return values;
}

}  // namespace lab::normalrange
