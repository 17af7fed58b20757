#pragma once
// The database layer in one include: connections, commands, recordsets.
#include "platform/ado/command.h"
#include "platform/ado/connection.h"
#include "platform/ado/errors.h"
#include "platform/ado/recordset.h"
