// The bridge to the store's in-app billing.
#pragma once

#include <string>

class GooglePlayIAB {
public:
    static GooglePlayIAB* sharedInstance();

    /// Ignored while a payment is under way.
    void requestIAB(const std::string& productId, const std::string& tid);
    void responseIAB(const std::string& receipt, const std::string& signature);

    /// True while the store's purchase dialog is up.
    bool isPaying() const { return m_paying; }
    void setPaying(bool paying) { m_paying = paying; }

private:
    bool m_paying = false;
};
