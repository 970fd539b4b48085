// The one director of the solid-body component; see IQURLDirector.h. It holds its members by
// value: the body factory, the kernel operations, the hidden-line operation and the thread
// manager, in that order.
#ifndef KAVO_REALBODY_CQURL_DIRECTOR_H
#define KAVO_REALBODY_CQURL_DIRECTOR_H

#include "IQURLDirector.h"
#include "realbody/CRLAcisOper.h"
#include "realbody/CRLBodyFactory.h"
#include "realbody/CRLHiddenLine.h"
#include "realbody/CRLThreadMgr.h"

class CQURLDirector : public IQURLDirector {
  public:
    // Starts the modelling kernel when it is not running yet.
    CQURLDirector();
    CQURLDirector(const CQURLDirector&) = delete;
    CQURLDirector& operator=(const CQURLDirector&) = delete;
    // Waits for the worker pool's tasks and joins its threads before any member goes.
    ~CQURLDirector() override;

    IBodyFactory* GetBodyFactory() override { return &m_bodyFactory; }
    IAcisOper* GetAcisOper() override { return &m_acisOper; }
    IHiddenLineOper* GetHiddenLineOper() override { return &m_hiddenLine; }
    IRLThreadMgr* GetThreadMgr() override { return &m_threadMgr; }

  private:
    KAVO::GeometryBodyResource::CRLBodyFactory m_bodyFactory;
    KAVO::GeometryBodyResource::CRLAcisOper m_acisOper;
    KAVO::GeometryBodyResource::CRLHiddenLine m_hiddenLine;
    CRLThreadMgr m_threadMgr;
};

#endif
