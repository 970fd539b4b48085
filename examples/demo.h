// The demo's walks, one per topic; main() runs them in order.
#ifndef KAVO_DEMO_H
#define KAVO_DEMO_H

void DemoValueTypes();
void DemoTransforms();
void DemoArchive();
void DemoCurves();
void DemoModels();
void DemoAlgorithms();
void DemoKernelSolids();
void DemoMeshes();
void DemoKernelConstruct();
void DemoRealBody();
void DemoBodyFactory();
void DemoHiddenLine();
void DemoConverter();
void DemoThreadPool();

#endif
