#pragma once
// The calling thread's database connection (ctx().Connection).
namespace ado {
class Connection;
}

namespace lab {

// Fails with 91 when the thread has no connection (no entry object lives).
ado::Connection& threadConnection();

}  // namespace lab
