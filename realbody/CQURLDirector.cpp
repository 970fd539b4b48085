#include "realbody/CQURLDirector.h"

#include "KAVOGeoModelConfig.h"

CQURLDirector::CQURLDirector() {
    KAVO::CKAVOGeoModelConfig::InitGeoModel();
}

CQURLDirector::~CQURLDirector() {
    m_threadMgr.WaitAllAndTerminate();
}

IQURLDirector* GetIRLDirector() {
    // Built once, thread-safely, on the first call; destroyed when the library unloads.
    static CQURLDirector director;
    return &director;
}
