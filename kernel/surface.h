// A surface equation, as covering takes it. The null surface asks the kernel to choose the
// surface itself (the plane of the wire).
#ifndef KAVO_KERNEL_SURFACE_H
#define KAVO_KERNEL_SURFACE_H

#include <memory>

#include "KAVOExport.h"
#include "kernel/acis_object.h"

class FACE;
struct surface_impl;

class KAVO_API surface : public ACIS_OBJECT {
  public:
    // The null surface.
    surface();
    // The surface the face lies on (shared, not copied), in the face's own coordinates (a body
    // transform is not applied); the null surface for a null face.
    explicit surface(const FACE* face);
    surface(const surface& other);
    surface& operator=(const surface& other);
    ~surface();

    logical is_null() const;
    // TRUE for a free-form surface, FALSE for the analytic ones (plane, cylinder, cone, sphere,
    // torus) and for the null surface.
    logical parametric() const;

    const surface_impl* impl() const { return m_impl.get(); }

  private:
    std::shared_ptr<const surface_impl> m_impl;
};

// The kernel's null surface reference.
KAVO_API const surface& null_surface();

#endif
