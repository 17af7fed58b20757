#pragma once
// The public entry class: the host creates it ("Sorvane.clsResultEntry"),
// sets the user and modes, and calls Show_ResultEntry for one request.
// Creating it opens the thread's database connection and creates the
// code-search server; releasing it closes and releases them.
#include "platform/com/dispatch.h"
#include "platform/vb/variant.h"

#include <QString>
#include <cstdint>

namespace lab {

// The dual interface, members in slot order; every parameter by reference.
class _clsResultEntry {
public:
    virtual ~_clsResultEntry() = default;
    virtual void Get_ExamID(QString& strGetExamID) = 0;
    // Top: optional 16-bit integer (Empty: 2350); Left: optional variant
    // converted to single (Empty: 100). Both in twips.
    virtual void Show_ResultEntry(QString& RequestNum, int16_t& intResult, vb::Variant& Top,
                                  vb::Variant& Left) = 0;
    virtual void put_VerifyMode(bool& value) = 0;
    virtual void put_EditMode(bool& value) = 0;
    virtual void put_EntryMode(int16_t& value) = 0;
    virtual void put_EmployeeCode(QString& value) = 0;
    virtual void put_EmployeeName(QString& value) = 0;
    virtual void put_Clerk(bool& value) = 0;
};

inline constexpr int16_t DefaultFormTop = 2350;
inline constexpr int16_t DefaultFormLeft = 100;

class clsResultEntry : public com::Dispatch, public _clsResultEntry {
public:
    // Opens the thread's connection with connStr(regString, "LABORATORY")
    // and creates "Pelquin.clslabexams"; fails with their errors.
    clsResultEntry();
    ~clsResultEntry() override;

    QString className() const override { return QStringLiteral("clsResultEntry"); }

    void Get_ExamID(QString& strGetExamID) override;
    void Show_ResultEntry(QString& RequestNum, int16_t& intResult, vb::Variant& Top,
                          vb::Variant& Left) override;
    void put_VerifyMode(bool& value) override;
    void put_EditMode(bool& value) override;
    void put_EntryMode(int16_t& value) override;
    void put_EmployeeCode(QString& value) override;
    void put_EmployeeName(QString& value) override;
    void put_Clerk(bool& value) override;

    // Convenience for C++ callers: the optional arguments left out.
    void Show_ResultEntry(const QString& requestNum, int16_t intResult);

private:
    void release() noexcept;
};

// What Show_ResultEntry loads before it chooses the form: the request's
// context (hospital header, connection settings, request row, reagent), the
// previous request's cleared first. False when the request is not found.
bool loadRequestContext(const QString& requestNum, int16_t intResult);

// Registers "Sorvane.clsResultEntry", "Sorvane.ConnSettings" and
// "Sorvane.clsQuery"; the form libraries register the result-form classes.
void registerEntryClasses();

}  // namespace lab
