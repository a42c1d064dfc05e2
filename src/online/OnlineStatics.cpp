/*
 * Registers the cloud save's id, pin and automatic-save flag by name, with empty texts and 0 as
 * their values.
 */
#include "state/StaticRegistry.h"

#include "online/ZeltCloudData.h"

namespace qm {

void registerOnlineStatics(StaticRegistry& r) {
    r.add("ZeltCloudData.Cloudid", &ZeltCloudData::Cloudid, std::string(""));
    r.add("ZeltCloudData.Cloudpin", &ZeltCloudData::Cloudpin, std::string(""));
    r.add("ZeltCloudData.AutoSaveOpen", &ZeltCloudData::AutoSaveOpen, int32_t(0));
}

}  // namespace qm
