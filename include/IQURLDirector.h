// The entry to the solid-body component: one director, built on the first call of
// GetIRLDirector (which starts the modelling kernel) and destroyed when the library unloads. It
// hands out the body factory, the kernel file and curve operations, the hidden-line operation and
// the thread manager; they belong to the director.
#ifndef KAVO_IQURL_DIRECTOR_H
#define KAVO_IQURL_DIRECTOR_H

#include "IAcisOper.h"
#include "IBodyFactory.h"
#include "IHiddenLineOper.h"
#include "IRLThreadMgr.h"
#include "KAVOExport.h"

class KAVO_API IQURLDirector {
  public:
    virtual IBodyFactory* GetBodyFactory() = 0;
    virtual IAcisOper* GetAcisOper() = 0;
    virtual IHiddenLineOper* GetHiddenLineOper() = 0;
    virtual IRLThreadMgr* GetThreadMgr() = 0;
    virtual ~IQURLDirector() = default;
};

// The one director; the first call must come from one thread (later calls from any).
KAVO_API IQURLDirector* GetIRLDirector();

#endif
