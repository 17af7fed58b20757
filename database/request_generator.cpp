// Generated requests for benchmarks: a database of any size whose requests
// look like the demo ones.
#include "database/lab_database.h"
#include "platform/ado/ado.h"

#include <QStringList>

namespace labdb {

namespace {

// number("G", 42) gives "G0000042". Padding does not cut, so a number above 9999999 simply becomes
// longer.
QString number(const char* prefix, int n) { return QLatin1String(prefix) + QString::number(n).rightJustified(7, u'0'); }

// The first column of each row as text, in the order the query returns.
QStringList column(ado::Connection& conn, const QString& sql) {
    QStringList out;
    auto rs = conn.Execute(sql);
    for (const ado::Row& row : rs->Rows()) out << row[0].toString();
    return out;
}

}  // namespace

void generateRequests(const QString& folder, int count) {
    if (count <= 0) return;
    ado::Connection conn;
    conn.Open(connectionString(folder));
    // FormType <> '' also leaves out rows where it is NULL. The fixed order makes the same k pick
    // the same examination as long as the tables are unchanged.
    QStringList exams = column(conn, QStringLiteral("SELECT Code FROM Build_File..tbCoLabExam WHERE FormType <> '' ORDER BY Code"));
    QStringList doctors = column(conn, QStringLiteral("SELECT DoctorID FROM Build_File..tbCoDoctor ORDER BY DoctorID"));
    // Based on a count and not on the highest number, so it relies on the G numbers running from 1
    // without gaps: with G0000001 to G0000003 stored, the next is 4.
    const int first =
        conn.Execute(QStringLiteral("SELECT count(*) FROM tbLabRequest WHERE RequestNum LIKE 'G%'"))->Fields(0).toLong() + 1;
    // One transaction keeps a failed run from leaving part of the rows, and spares a commit for
    // each request.
    conn.BeginTrans();
    try {
        // Without this row the list would be empty, and k % exams.size() below would divide by
        // zero. The row is inside the transaction, so a rollback takes it away again.
        if (exams.isEmpty()) {
            conn.Execute(QStringLiteral("INSERT INTO Build_File..tbCoLabExam (Code, ExamName, SectionID, FormType, "
                                        "ValueType) VALUES ('G001', 'GENERATED EXAM', 'GEN', 'P', '5')"));
            exams << QStringLiteral("G001");
        }
        const vb::Variant noDoctor = vb::Variant::null();
        // Wraps around a short list: with two doctors, doctor(2) is the first one again. With
        // none, the columns get NULL.
        auto doctor = [&](int i) -> vb::Variant {
            return doctors.isEmpty() ? noDoctor : vb::Variant(doctors[i % doctors.size()]);
        };
        static const char* const lastNames[] = {"CRUZ", "REYES", "SANTOS", "GARCIA", "MENDOZA", "TORRES", "RAMOS", "FLORES"};
        static const char* const firstNames[] = {"JOSE", "MARIA", "ANTONIO", "ROSA", "CARLOS", "ELENA", "LUIS", "ANA"};
        // About four requests share a patient: a count of 10 gives 2 patients with 5 requests
        // each. The minimum of 1 keeps k % patients defined for counts below 4.
        const int patients = std::max(1, count / 4);
        for (int k = 0; k < count; ++k) {
            const int n = first + k;
            // Cycles through the patients: with first = 1 and patients = 2, k = 0, 1, 2, 3 gives p
            // = 1, 2, 1, 2.
            const int p = first + k % patients;
            const QString hosp = number("GP", p), visit = number("GV", p), req = number("G", n);
            // The first rounds meet each p once, so a patient and the visit are stored before a
            // later request refers to them again.
            if (k < patients) {
                // Both names use the same index, so there are eight fixed pairs; p = 5 is TORRES,
                // ELENA. The birth date for p = 1 is 1931-02-15, and its years stay within 1930 to
                // 2019.
                conn.Execute(QStringLiteral("INSERT OR IGNORE INTO Patient_Data..tbPatient (HospNum, LastName, FirstName, "
                                            "MiddleName, Sex, BirthDate, CivilStatus, BloodType) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                             {hosp, lastNames[p % 8], firstNames[p % 8], "DELA PAZ", p % 2 ? "M" : "F",
                              QStringLiteral("%1-%2-15").arg(1930 + p % 90).arg(1 + p % 12, 2, 10, QChar(u'0')),
                              "Single", "O+"});
                conn.Execute(QStringLiteral("INSERT OR IGNORE INTO Patient_Data..tbPatientVisit (IDNum, HospNum, PatientType, "
                                            "RoomID, Class, Ward, VisitDate) VALUES (?, ?, ?, ?, ?, ?, getdate())"),
                             {visit, hosp, p % 3 ? "O" : "I", QString::number(100 + p % 300), "WARD", "GENERAL WARD"});
            }
            // Days stop at 28, so the date exists in every month, and hours run from 7 to 18. For
            // k = 30 this is 3 July 2023, 13:30; dates therefore do not rise with the request
            // number.
            const vb::DateTime when = vb::DateTime::fromDateTime(2023, 1 + k % 12, 1 + k % 28, 7 + k % 12, k % 60);
            // RefNum is "CH" before the request number, as in "CHG0000001", and the stock card row
            // below repeats it in Arg07. The two must stay equal for the booking to match its
            // request.
            conn.Execute(QStringLiteral("INSERT INTO tbLabRequest (RequestNum, RefNum, HospNum, IDNum, ExamCode, RequestDate, "
                                        "DoctorID, PathologistID, ReaderID, PhysicianID, ResidentID) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {req, QStringLiteral("CH") + req, hosp, visit, exams[k % exams.size()], when, doctor(k),
                          doctor(0), doctor(1), doctor(2), doctor(3)});
            // Every request's reagent booking, as a save leaves it: the stock card
            // grows as fast as the requests.
            conn.Execute(QStringLiteral("INSERT INTO Inventory..tbStockCard (Arg01, Arg02, Arg03, Arg04, Arg05, Arg06, "
                                        "Arg07, Arg08, Arg09, Arg10, Arg11, Arg12, Arg14, Arg15, Arg16, Arg17, Arg18) "
                                        "VALUES ('CS', ?, ?, ?, ?, 'CS', ?, 1, 0, 1, 'MT001', 'PRN', 'D', 'MT001', "
                                        "'LAB-HEMA', 'LAB-HEMA', 'OPD')"),
                         {QStringLiteral("MR%1").arg(201 + k % 8), QStringLiteral("L") + req,
                          QStringLiteral("I%1").arg(201 + k % 16, 4, 10, QChar(u'0')), when.date().toString(QStringLiteral("MM/dd/yyyy")),
                          QStringLiteral("CH") + req});
            // Even k only: a count of 5 covers k = 0, 2 and 4. The logbook and header rows carry
            // the same accession number and time, and odd requests stay without either row.
            if (k % 2 == 0) {
                conn.Execute(QStringLiteral("INSERT INTO tbLabLogbook (RequestNum, IDNum, LoggedBy, SampleSubmitted, LRATime, "
                                            "AccessionNum, LoggedAt) VALUES (?, ?, 'MT001', ?, ?, ?, ?)"),
                             {req, visit, when, when, QStringLiteral("S-") + req, when});
                conn.Execute(QStringLiteral("INSERT INTO tbLabResultHeader (RequestNum, LRATime, SampleSubmitted, ResultDate, "
                                            "EntryMode, Remarks, AccessionNum, Method, DateFinished) "
                                            "VALUES (?, ?, ?, ?, 1, '', ?, '', ?)"),
                             {req, when, when, when, QStringLiteral("S-") + req, when});
            }
        }
        conn.CommitTrans();
    } catch (...) {
        // Catches any exception, so the database is left as it was before the run, and the caller
        // still gets the original error.
        conn.RollbackTrans();
        throw;
    }
    // No ANALYZE here: a laboratory's database has none until an administrator
    // takes them (takeStatistics).
}

// ANALYZE without a name covers the main file and the attached ones, so one connection is enough
// for the catalogs.
void takeStatistics(const QString& folder) {
    ado::Connection conn;
    conn.Open(connectionString(folder));
    conn.Execute(QStringLiteral("ANALYZE"));
}

}  // namespace labdb
