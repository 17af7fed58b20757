#pragma once
// The header band of the configurable forms (fraAdditional): the sample
// number and the picker pairs in its right half, the method and the remarks
// in its left half; the "LRA Logbook Time" pair is kept hidden and saved all
// the same. The frame's ResultHeader holds the controls and wires the keys.
#include "forms/frame/result_header.h"

namespace ui {
class Form;
class Frame;
class Label;
}  // namespace ui

namespace lab {

struct ExamHeaderBand {
    ui::Frame* fraAdditional = nullptr;
    ui::Label* lblMethod = nullptr;  // lblLabels(4)
};

// Lays the band out at the top of the form (10035 x 1245 twips) and wires it.
// The remarks box is 315 high and 2000 high while it has the focus;
// `upperCaseRemarks` turns every typed character to upper case.
ExamHeaderBand buildExamHeader(ui::Form& form, ResultHeader& header, const HeaderParts& parts,
                               const SampleNumberRule& rule, bool upperCaseRemarks);

// The header of a request as these forms open it: a request without a
// logbook row shows the server's clock in every picker and an empty sample
// number and method; a logged one its saved header (the clock where a pair
// has none) and the request's method. The remarks start empty.
void fillExamHeader(ResultHeader& header);

}  // namespace lab
