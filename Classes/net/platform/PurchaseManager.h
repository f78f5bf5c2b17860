// Takes a purchase with real money through the server, the store and the verification. Open transactions are kept on
// file, so that one that was paid but not verified is restored at the next start.
#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

enum class PurchaseProcType {
    Idle = 0,
    ReadyRequested = 1,
    ReadyAnswered = 2,
    SentToStore = 3,
    StoreAnswered = 4,
    Verified = 5,
    VerificationFailed = 6,
    ReadyCancelled = 7,
};

/// A transaction that the server has opened.
struct PurchaseReadyData {
    bool used = false;  // A restore has claimed it. Not saved.
    int serverId = 0;
    int templateId = 0;
    std::string tid;
    std::string productId;
};

/// A purchase that the store holds paid and unconsumed.
struct RestoreData {
    int serverId = 0;
    int templateId = 0;
    std::string tid;
    std::string productId;
    std::string receipt;
    std::string signature;
};

class PurchaseManager {
public:
    static PurchaseManager* sharedPurchaseManager();

    void setPurchaseProcType(PurchaseProcType step) { m_step = step; }
    PurchaseProcType getPurchaseProcType() const { return m_step; }
    bool isPurchasing() const { return m_step != PurchaseProcType::Idle; }

    // The steps of a purchase. The replies come whole.
    /// Starts the purchase of a shop or package row.
    void requestInappPurchaseReady(int templateId);
    void responseInappPurchaseReady(const Json::Value& reply);
    void sendPurchase(const std::string& productId, const std::string& tid);
    void callbackPurcahse(const std::string& receipt, const std::string& signature);
    void requestInappPurchaseVerifier(const std::string& tid, const std::string& receipt, const std::string& signature);
    void responseInappPurchaseVerifier(const Json::Value& reply);
    void responseInappPurchaseVerifierError(int error);
    void clearPurchaseData();

    // Its other endings.
    void callbackPurchaseReadyCancel();
    void requestInappPurchaseReadyCancel();
    void responseInappPurchaseReadyCancel(const Json::Value& reply);
    void clearPurchaseDataCancel();
    /// Ends whatever purchase is under way as a failure. A paid one stays on file and is restored later.
    void abandonPurchase();

    // The open transactions.
    void addReadyData(int serverId, int templateId, const std::string& tid, const std::string& productId);
    void delReadyData(const std::string& tid);
    void readReadyData();
    void writeReadyData() const;
    void resetReadyData() { m_vecPurchaseReadyData.clear(); }
    const PurchaseReadyData* getReadyData(const std::string& tid) const;
    std::string getProductIdReadyData(const std::string& tid) const;

    // Restoring, after the login. At most one purchase is restored in a run.
    void addRestoreData(const std::string& productId, const std::string& receipt, const std::string& signature,
                        const std::string& tid);
    bool hasRestore() const { return !m_restoreData.empty(); }
    void processRestore();
    void responseInappPurchaseVerifierRestore(const Json::Value& reply);
    void responseInappPurchaseVerifierRestoreError(int error);
    void delRestoreData(const std::string& tid);
    void delRestoreFirst();
    void resetRestoreData() { m_restoreData.clear(); }
    void addRestoreErrorTid(const std::string& tid) { m_restoreErrorTids.push_back(tid); }
    bool hasRestoreErrorTid(const std::string& tid) const;
    void resetRestoreErrorTid() { m_restoreErrorTids.clear(); }
    void setRestorePurchase(bool restoring) { m_restorePurchase = restoring; }
    bool isRestorePurchase() const { return m_restorePurchase; }
    void setRestoreSuccess(bool restored) { m_restoreSuccess = restored; }
    bool isRestoreSuccess() const { return m_restoreSuccess; }
    void resetRestoreSuccess() { m_restoreSuccess = false; }

private:
    /// Consumes the purchase at the store and takes it off the file.
    void settle(const std::string& tid);
    void postCleaningAndroid();
    void delPurchaseReadyDataAfterRestore();

    PurchaseProcType m_step = PurchaseProcType::Idle;
    std::string m_tid;
    int m_templateId = 0;
    bool m_restorePurchase = false;
    std::vector<PurchaseReadyData> m_vecPurchaseReadyData;
    std::vector<RestoreData> m_restoreData;
    std::vector<std::string> m_restoreErrorTids;
    bool m_restoreSuccess = false;
};
