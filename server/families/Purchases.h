// Purchases with real money, of which the stand-in store takes none.
#pragma once

#include <string>

namespace server {

struct Receipt {
    std::string data;
    std::string signature;
};

/// What the stand-in store hands out. The signature only shows that the receipt is whole; it proves no payment.
Receipt makeReceipt(const std::string& productId, const std::string& tid);

}  // namespace server
