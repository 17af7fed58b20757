#pragma once
// Small services every result form calls. They work on the calling thread's
// RequestContext and raise vb::Error; none of them traps errors.
#include "platform/vb/datetime.h"
#include "platform/vb/variant.h"

#include <QString>
#include <cstdint>

namespace ui {
class Form;
}

namespace lab {

// The database server's clock ("SELECT getdate() as serverdate").
vb::DateTime GetServerDate();

// Converts between SI and conventional values: value * factor for column 8,
// value / factor otherwise, formatted "0.00"; empty text when the factor is
// no number or 0, or the value is no number. The exam code changes nothing.
QString ConvertUnitValue(const QString& factor, const QString& value, const QString& examCode,
                         int16_t column);

// Books one reagent item on the inventory stock card
// ("Inventory.dbo.Drug_AddStockCard"); the 33 arguments in the order the
// result forms pass them (value 16 any value; 6, 7, 8 numbers; 15, 23, 24,
// 26, 30 16-bit integers; the others text).
void AddStockCard(const QString& v1, const QString& v2, const QString& v3, const QString& v4,
                  const QString& v5, double v6, double v7, double v8, const QString& v9,
                  const QString& v10, const QString& v11, const QString& v12,
                  const QString& v13, const QString& v14, int16_t v15, const vb::Variant& v16,
                  const QString& v17, const QString& v18, const QString& v19,
                  const QString& v20, const QString& v21, const QString& v22, int16_t v23,
                  int16_t v24, const QString& v25, int16_t v26, const QString& v27,
                  const QString& v28, const QString& v29, int16_t v30, const QString& v31,
                  const QString& v32, const QString& v33);

// Inside the save's transaction: takes the stock card's write lock before the
// booking reads the stock card, so that a busy inventory makes the save wait
// here rather than fail at the first booked item.
void ReserveStockCard();

// The key code when its character (case-insensitively) is allowed, or
// Backspace when allowBackspace; otherwise beeps and returns 0.
int16_t FilterKey(int16_t keyAscii, const QString& allowed, bool allowBackspace);

// Selects the whole text of the active control when it is a text box;
// fails with 91 when the server has no active form.
void SelectActiveText();

// fraMedTech enabled unless the user is a clerk; 438 when the form has none.
void SetMedTechFrame(ui::Form& form);

// cmdPrint, cmdVerify and cmdSave enabled or not; 438 when one is missing.
void SetActionButtons(ui::Form& form, bool enabled);

}  // namespace lab
