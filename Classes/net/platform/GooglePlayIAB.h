// The bridge to the store's in-app billing.
#pragma once

class GooglePlayIAB {
public:
    static GooglePlayIAB* sharedInstance();

    /// True while the store's purchase dialog is up.
    bool isPaying() const { return m_paying; }
    void setPaying(bool paying) { m_paying = paying; }

private:
    bool m_paying = false;
};
