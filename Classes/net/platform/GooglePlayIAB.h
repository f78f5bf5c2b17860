// The bridge to the store's in-app billing.
#pragma once

class GooglePlayIAB {
public:
    /// True while the store's purchase dialog is up.
    static bool isPaying() { return s_paying; }
    static void setPaying(bool paying) { s_paying = paying; }

private:
    static inline bool s_paying = false;
};
