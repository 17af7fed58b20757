#pragma once
// A small laboratory database of the test's own: the catalog files in a
// data folder, made with SQLite directly so the reports under test read it
// through the database layer like any other.
#include <QDir>
#include <QString>
#include <sqlite3.h>
#include <stdexcept>

namespace reporttest {

inline void runSql(const QString& file, const QString& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.toUtf8().constData(), &db) != SQLITE_OK) throw std::runtime_error("cannot open fixture");
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    const std::string message = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("fixture SQL failed: " + message);
}

// LABORATORY with a request, its results and its sign-off; Patient_Data with
// the patient. Request "100001" is a plain one; "R'1--" has an apostrophe
// and a comment mark in its number.
inline QString makeLabFixture(const QString& folder) {
    QDir().mkpath(folder);
    runSql(folder + "/LABORATORY.db", R"(
        CREATE TABLE tbFixRequest (RequestNum TEXT PRIMARY KEY, HospNum TEXT, ExamName TEXT, RequestDate DATETIME);
        CREATE TABLE tbFixResult (RequestNum TEXT, RowNum INTEGER, Test TEXT, Result TEXT, Unit TEXT, NormalValue TEXT);
        CREATE TABLE tbFixSignOff (RequestNum TEXT, MedTech TEXT, License TEXT, Pathologist TEXT);
        INSERT INTO tbFixRequest VALUES ('100001', 'H-1', 'COMPLETE BLOOD COUNT', '2024-03-05 00:00:00');
        INSERT INTO tbFixRequest VALUES ('R''1--', 'H-2', 'WIDAL TEST', '2024-03-06 00:00:00');
        INSERT INTO tbFixResult VALUES ('100001', 1, 'Hemoglobin', '138', 'g/L', '120 - 160');
        INSERT INTO tbFixResult VALUES ('100001', 2, 'Hematocrit', '0.41', 'L/L', '0.37 - 0.47');
        INSERT INTO tbFixResult VALUES ('100001', 3, 'WBC Count', '7.2', 'x10^9/L', '5.0 - 10.0');
        INSERT INTO tbFixResult VALUES ('R''1--', 1, 'Salmonella typhi O', '1:160', '', '< 1:80');
        INSERT INTO tbFixSignOff VALUES ('100001', 'MARIA SANTOS, RMT', '0045123', 'JOSE REYES, M.D.');
    )");
    runSql(folder + "/Patient_Data.db", R"(
        CREATE TABLE tbFixPatient (HospNum TEXT PRIMARY KEY, PatientName TEXT, Age TEXT, Sex TEXT);
        INSERT INTO tbFixPatient VALUES ('H-1', 'DELA CRUZ, JUAN P.', '42', 'M');
        INSERT INTO tbFixPatient VALUES ('H-2', 'O''BRIEN, ANNE', '35', 'F');
    )");
    runSql(folder + "/Build_File.db", "CREATE TABLE tbFixNothing (x TEXT);");
    runSql(folder + "/Inventory.db", "CREATE TABLE tbFixNothing (x TEXT);");
    return folder;
}

}  // namespace reporttest
