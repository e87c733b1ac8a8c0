/*
 * Builds a browser address by putting the http scheme before a host name.
 */
#include "info/logic/Addresses.h"

namespace tallivant::info {

namespace Addresses {

std::u16string HttpAddressOf(std::u16string_view host) {
    std::u16string address = u"http://";
    address += host;
    return address;
}

} // namespace Addresses

} // namespace tallivant::info
