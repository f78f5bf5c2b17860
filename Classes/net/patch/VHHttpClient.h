// The update check: whether this version may play, and which patches it lacks.
#pragma once

#include <string>

class VHHttpClient {
public:
    static VHHttpClient* getInstance();

    /// The store page of the version that the check asked for.
    std::string getUpdateStoreURL() const;
};
