// A walk through the geometry library as a host application uses it.
#include "demo.h"

int main() {
    DemoValueTypes();
    DemoTransforms();
    DemoArchive();
    DemoCurves();
    DemoModels();
    DemoAlgorithms();
    DemoKernelSolids();
    DemoMeshes();
    DemoKernelConstruct();
    DemoRealBody();
    DemoBodyFactory();
    DemoHiddenLine();
    DemoConverter();
    DemoThreadPool();
    return 0;
}
