#pragma once
// One transaction of the thread's connection that is never left open: begun
// on construction, committed by commit(), rolled back by the destructor
// when commit() was not reached (an error on the way).
namespace lab {

class SaveTransaction {
public:
    SaveTransaction();
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    void commit();

private:
    bool open_ = false;
};

}  // namespace lab
