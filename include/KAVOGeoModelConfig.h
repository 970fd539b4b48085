// The modeller configuration: starts the modelling kernel once, on demand, and owns the global
// tolerances that every geometric comparison of the library uses.
#ifndef KAVO_GEO_MODEL_CONFIG_H
#define KAVO_GEO_MODEL_CONFIG_H

#include <memory>

#include "KAVOExport.h"

namespace KAVO {

class KAVO_API CKAVOGeoModelConfig {
  public:
    ~CKAVOGeoModelConfig();
    CKAVOGeoModelConfig& operator=(const CKAVOGeoModelConfig&) { return *this; }

    // Creates the single configuration object (which starts the kernel) on the first call.
    static void InitGeoModel();

    static void setabs(double d);
    static void setnor(double d);
    static void setfit(double d);
    static double getabs() { return m_resabs; }
    static double getnor() { return m_resnor; }
    static double getfit() { return m_resfit; }
    // Back to 1e-6, 1e-10 and 0.001, the kernel's twins included.
    static void reset();

  private:
    CKAVOGeoModelConfig();
    CKAVOGeoModelConfig(const CKAVOGeoModelConfig&) = delete;

    static double m_resabs;
    static double m_resnor;
    static double m_resfit;
    static std::unique_ptr<CKAVOGeoModelConfig> m_instance;
};

}  // namespace KAVO

#endif
