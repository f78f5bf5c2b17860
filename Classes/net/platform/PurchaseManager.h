// Takes a purchase with real money through the server, the store and the verification.
#pragma once

class PurchaseManager {
public:
    static PurchaseManager* sharedPurchaseManager();

    /// The step that the purchase has reached; 0 when there is none.
    void setPurchaseProcType(int step) { m_step = step; }
    int getPurchaseProcType() const { return m_step; }
    bool isPurchasing() const { return m_step != 0; }

    /// Starts the purchase of a shop row.
    void requestInappPurchaseReady(int templateId);

private:
    int m_step = 0;
};
