#include "realbody/CRLThreadMgr.h"

bool CRLThreadMgr::RunTask(IRLThreadTask*, void*) {
    return false;
}

int CRLThreadMgr::WaitAllAndTerminate() {
    return 0;
}
