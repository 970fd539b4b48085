#include "realbody/CRLThreadMgr.h"

bool CRLThreadMgr::RunTask(IRLThreadTask* task, void* argument) {
    (void)task;
    (void)argument;
    (void)m_maxThreads;
    return false;
}

int CRLThreadMgr::WaitAllAndTerminate() {
    return 0;
}
