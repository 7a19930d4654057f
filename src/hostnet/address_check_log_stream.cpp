// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostnet/address_check_log_stream.h"

#include "hostnet/address_check_log.h"

namespace tolvane {

AddressCheckLogBuffer::int_type AddressCheckLogBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    if (traits_type::to_char_type(c) != '\n') {
        line_ += traits_type::to_char_type(c);
        return c;
    }
    qCDebug(lcAddressCheck, "%s", line_.c_str());
    line_.clear();
    return c;
}

}  // namespace tolvane
