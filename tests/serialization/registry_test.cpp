// The class table, the registration of the archived classes and the lookups by type.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "KAVOAxis1Placement.h"
#include "KAVOAxis2Placement3D.h"
#include "KAVOBSplineCurve.h"
#include "KAVOBooleanResult.h"
#include "KAVOBoundingBox.h"
#include "KAVOCompositeCurve.h"
#include "KAVOCsgSolidModel.h"
#include "KAVOCurve.h"
#include "KAVOGeometryModel.h"
#include "KAVOGeometrySetModel.h"
#include "KAVOHalfSpaceSolidModel.h"
#include "KAVOLineSegment.h"
#include "KAVOMatrix.h"
#include "KAVOMesh.h"
#include "KAVOMeshSolidModel.h"
#include "KAVOPointSolidModel.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOPolygonMesh.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOPosition.h"
#include "KAVORect.h"
#include "KAVOScale.h"
#include "KAVOShell.h"
#include "KAVOSurface.h"
#include "KAVOSurfaceSolidModel.h"
#include "KAVOTransf.h"
#include "KAVOUnitVector.h"
#include "KAVOVector.h"
#include "serialization/ArchiveClassTable.h"
#include "serialization/ArchiveRegistry.h"
#include "serialization/ArchiveStreams.h"

namespace {

using namespace QU_SERIALIZE;
namespace P = KAVO::GeometryPrimitiveResource;
namespace M = KAVO::GeometryModelResource;

// Checks the class table and the serializer registries: first the ids, names, versions and kinds
// in the table, then the registration of the classes and the lookups. A lookup goes from a typeid
// to a type entry and from there to a serializer in the save or load registry, or straight from an
// id to the load serializer. The registries are static and shared by the tests in the process, so
// each registry test starts with a call that makes sure they are filled. The table tests read only
// the table and need no such call.
TEST(ArchiveClassTable, HoldsTheFiftySevenClassesWithTheirIdsAndVersions) {
    ASSERT_EQ(kArchiveClassCount, 57u);
    std::set<unsigned> ids;
    std::set<std::string> names;
    unsigned previous = 0;
    unsigned declared = 0;
    for (const ArchiveClassRecord& record : kArchiveClasses) {
        // Ids must rise strictly from row to row. Starting from 0 keeps id 0 out, and the strict
        // order rules out duplicates.
        EXPECT_GT(record.id, previous) << record.name;
        previous = record.id;
        ids.insert(record.id);
        names.insert(record.name);
        // Counts the classes that are not dynamic.
        declared += record.dynamic ? 0 : 1;
        EXPECT_LE(record.version, 1u);
    }
    EXPECT_EQ(names.size(), 57u);
    EXPECT_EQ(declared, 12u);
    for (unsigned id = 1; id <= 64; ++id) {
        // Seven ids from 1 to 64 have no class, 53 and 58 to 63, which leaves 64 - 7 = 57, the
        // size of the table.
        const bool unused = id == 53 || (id >= 58 && id <= 63);
        EXPECT_EQ(ids.count(id) == 0, unused) << id;
    }
    EXPECT_EQ(FindArchiveClassRecord(0), nullptr);
    EXPECT_EQ(FindArchiveClassRecord(65), nullptr);
}

// One table row written out by hand. Blobs store ids and class versions, so a change to either in
// the table has to show up as a failure here.
struct RowCase {
    unsigned id;
    const char* name;
    unsigned version;
    bool dynamic;
};

TEST(ArchiveClassTable, SpotChecksAgainstTheFormat) {
    const RowCase rows[] = {
        {1, "CKAVOPosition", 0, false},     {3, "CKAVOUnitVector", 0, false},
        {8, "CKAVOCurve", 1, true},         {12, "CKAVOCircle", 0, true},
        {20, "CKAVOScale", 0, false},       {27, "CKAVOGeometryModel", 1, true},
        {48, "CKAVOTorus", 1, true},        {49, "CKAVOVisualPolyFaceMesh", 1, true},
        {52, "CKAVOBoundingBox", 0, false}, {55, "CKAVOVisualShell", 1, false},
        {56, "CKAVOPolyFaceMesh", 0, true}, {64, "CKAVOMesh", 0, false},
    };
    for (const RowCase& row : rows) {
        const ArchiveClassRecord* record = FindArchiveClassRecord(row.id);
        ASSERT_NE(record, nullptr) << row.id;
        EXPECT_STREQ(record->name, row.name);
        EXPECT_EQ(record->version, row.version) << row.name;
        EXPECT_EQ(record->dynamic, row.dynamic) << row.name;
    }
}

// Follows T from its typeid to the type entry and on to both serializers. ASSERT returns from this
// function only, so after a failure the calling test goes on with the next class, and the printed
// id tells which one failed. The id must have a table row, because its record is used without a
// null check.
template <class T>
void ExpectRegistered(unsigned id) {
    const classtype_info* entry = FindClassTypeByTypeInfo(typeid(T));
    ASSERT_NE(entry, nullptr) << id;
    EXPECT_EQ(entry->GetTypeInfo(), typeid(T));
    serialize_object_base* save = FindSerializer(entry, classSerializeobjs_save::m_instance);
    serialize_object_base* load = FindSerializer(entry, classSerializeobjs_load::m_instance);
    ASSERT_NE(save, nullptr) << id;
    ASSERT_NE(load, nullptr) << id;
    // Each direction has its own object and with it its own done flag.
    EXPECT_NE(save, load);
    EXPECT_EQ(save->m_id, id);
    EXPECT_EQ(load->m_id, id);
    EXPECT_EQ(save->m_ver, FindArchiveClassRecord(id)->version);
    // The lookup by id must lead to the same object as the lookup by type, not merely to an equal
    // one.
    EXPECT_EQ(FindLoadSerializerById(id), load);
}

// Whatever the first archive call is, it registers every archived class.
TEST(ArchiveRegistry, FirstUseRegistersEveryArchivedClass) {
    // Called here for its side effect, the registration.
    GetSerializeInput();
    ExpectRegistered<P::CKAVOPosition>(1);
    ExpectRegistered<P::CKAVOVector>(2);
    ExpectRegistered<P::CKAVOUnitVector>(3);
    ExpectRegistered<P::CKAVOTransf>(4);
    ExpectRegistered<P::CKAVOMatrix>(5);
    ExpectRegistered<P::CKAVOAxis1Placement>(6);
    ExpectRegistered<P::CKAVOAxis2Placement3D>(7);
    ExpectRegistered<P::CKAVOCurve>(8);
    ExpectRegistered<P::CKAVOPolyline>(10);
    ExpectRegistered<P::CKAVOBSplineCurve>(11);
    ExpectRegistered<P::CKAVOCompositeCurve>(14);
    ExpectRegistered<P::CKAVOLineSegment>(16);
    ExpectRegistered<P::CKAVOPolyline3D>(17);
    ExpectRegistered<P::CKAVORect>(18);
    ExpectRegistered<P::CKAVOScale>(20);
    ExpectRegistered<P::CKAVOBoundingBox>(52);
    ExpectRegistered<P::CKAVOSurface>(21);
    ExpectRegistered<M::CKAVOGeometryModel>(27);
    ExpectRegistered<M::CKAVOBooleanResult>(28);
    ExpectRegistered<M::CKAVOHalfSpaceSolidModel>(29);
    ExpectRegistered<M::CKAVOCsgSolidModel>(32);
    ExpectRegistered<M::CKAVOPointSolidModel>(37);
    ExpectRegistered<M::CKAVOSurfaceSolidModel>(39);
    ExpectRegistered<M::CKAVOMeshSolidModel>(50);
    ExpectRegistered<M::CKAVOPolygonMesh>(51);
    ExpectRegistered<M::CKAVOShell>(54);
    ExpectRegistered<M::CKAVOPolyFaceMesh>(56);
    ExpectRegistered<M::CKAVOGeometrySetModel>(57);
    ExpectRegistered<M::CKAVOMesh>(64);
    // Every registered id names its table row, and the map holds exactly the load registry.
    const auto& map = GetSerializeInput()->m_id_objs;
    EXPECT_EQ(map.size(), classSerializeobjs_load::m_instance.size());
    EXPECT_EQ(classSerializeobjs_save::m_instance.size(),
              classSerializeobjs_load::m_instance.size());
    // Save and load serializers of a class share one type entry, so there are as many entries as
    // serializers in either registry.
    EXPECT_EQ(classtypes_infos::instance.size(), classSerializeobjs_load::m_instance.size());
}

// Every registered id belongs to the class the table names for it, with the table's version, in
// both registries: the mangled type name holds the class name with its length before it.
TEST(ArchiveRegistry, EveryRegisteredIdMatchesItsTableRow) {
    GetSerializeStreams();
    unsigned registered = 0;
    for (const ArchiveClassRecord& record : kArchiveClasses) {
        serialize_object_base* load = FindLoadSerializerById(record.id);
        // A class without a serializer is skipped here and shows up in the count after the loop.
        if (load == nullptr) {
            continue;
        }
        ++registered;
        const std::string mangled = load->m_classtype->GetTypeInfo().name();
        // In the Itanium C++ ABI, used by GCC and Clang, a class in a namespace ends as length,
        // name and E, for example 13CKAVOPolylineE. The length and the E keep one class from
        // matching another whose name contains its own: CKAVOPolyline3D has 15 in front.
        const std::string name = std::to_string(std::string(record.name).size()) + record.name;
        EXPECT_NE(mangled.find(name + "E"), std::string::npos) << record.id << " " << mangled;
        EXPECT_EQ(load->m_ver, record.version) << record.name;
        serialize_object_base* save =
            FindSerializer(load->m_classtype, classSerializeobjs_save::m_instance);
        ASSERT_NE(save, nullptr) << record.name;
        EXPECT_EQ(save->m_id, record.id);
    }
    // The first archive call registers every class of the table.
    EXPECT_EQ(registered, kArchiveClassCount);
}

TEST(ArchiveRegistry, RegisteringAgainKeepsTheFirstSerializers) {
    DataInput* shared = GetSerializeInput();
    // The pointers and sizes are taken before registering again, so the checks below can tell a
    // kept serializer from a new one with the same values.
    const classtype_info* entry = FindClassTypeByTypeInfo(typeid(P::CKAVOVector));
    serialize_object_base* save = FindSerializer(entry, classSerializeobjs_save::m_instance);
    serialize_object_base* load = FindSerializer(entry, classSerializeobjs_load::m_instance);
    const std::size_t saves = classSerializeobjs_save::m_instance.size();
    const std::size_t entries = classtypes_infos::instance.size();

    RegisterSaveSerializers();
    RegisterLoadSerializers(*shared);
    RegisterSaveSerializer<P::CKAVOVector>();
    // The class already has its load serializer, so registering it for a second input adds
    // nothing, not even an id entry in that input's own map.
    DataInput other;
    RegisterLoadSerializer<P::CKAVOVector>(other);

    EXPECT_EQ(classSerializeobjs_save::m_instance.size(), saves);
    EXPECT_EQ(classtypes_infos::instance.size(), entries);
    EXPECT_EQ(FindSerializer(entry, classSerializeobjs_save::m_instance), save);
    EXPECT_EQ(FindSerializer(entry, classSerializeobjs_load::m_instance), load);
    EXPECT_EQ(FindLoadSerializerById(2), load);
    EXPECT_TRUE(other.m_id_objs.empty());
}

// A class that is registered nowhere, for the lookup that has to fail.
struct NotArchived {
    virtual ~NotArchived() = default;
};

TEST(ArchiveRegistry, UnregisteredTypesAndNullEntriesFindNothing) {
    GetSerializeStreams();
    EXPECT_EQ(FindClassTypeByTypeInfo(typeid(NotArchived)), nullptr);
    EXPECT_EQ(FindClassTypeByTypeInfo(typeid(int)), nullptr);
    // A null entry gives a null serializer, so the result of a failed type lookup can be passed on
    // without a check in between.
    EXPECT_EQ(FindSerializer(nullptr, classSerializeobjs_save::m_instance), nullptr);
    EXPECT_EQ(FindLoadSerializerById(0), nullptr);
    // 53 lies within the range of ids but has no table row.
    EXPECT_EQ(FindLoadSerializerById(53), nullptr);
}

TEST(ArchiveRegistry, ResetClearsTheDoneFlagsOfOneRegistryOnly) {
    GetSerializeStreams();
    // Both registries are marked done by hand, so that after one reset the flags of the other can
    // be seen to remain.
    for (serialize_object_base* s : classSerializeobjs_save::m_instance) {
        s->m_done = true;
    }
    for (serialize_object_base* s : classSerializeobjs_load::m_instance) {
        s->m_done = true;
    }
    ResetSerializeObjsFlags(classSerializeobjs_save::m_instance);
    for (serialize_object_base* s : classSerializeobjs_save::m_instance) {
        EXPECT_FALSE(s->m_done);
    }
    for (serialize_object_base* s : classSerializeobjs_load::m_instance) {
        EXPECT_TRUE(s->m_done);
    }
    // The serializers outlive this test, so the load flags set above must be cleared before
    // another test runs.
    ResetSerializeObjsFlags(classSerializeobjs_load::m_instance);
}

TEST(ArchiveRegistry, KindsFollowTheArchivedBaseClasses) {
    GetSerializeStreams();
    // Ids 3 and 2 are the unit vector and the vector. The relation holds in one direction only: a
    // unit vector counts as a vector, but a vector does not count as a unit vector.
    serialize_object_base* unit = FindLoadSerializerById(3);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->IsKindOf(typeid(P::CKAVOUnitVector)));
    EXPECT_TRUE(unit->IsKindOf(typeid(P::CKAVOVector)));
    EXPECT_FALSE(unit->IsKindOf(typeid(P::CKAVOPosition)));
    EXPECT_FALSE(FindLoadSerializerById(2)->IsKindOf(typeid(P::CKAVOUnitVector)));
    // Id 32 is the CSG solid, whose archived base is the geometry model.
    serialize_object_base* csg = FindLoadSerializerById(32);
    ASSERT_NE(csg, nullptr);
    EXPECT_TRUE(csg->IsKindOf(typeid(M::CKAVOGeometryModel)));
    EXPECT_FALSE(csg->IsKindOf(typeid(M::CKAVOBooleanResult)));  // it holds one, is not one
}

}  // namespace
