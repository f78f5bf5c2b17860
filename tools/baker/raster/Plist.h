// A property-list dictionary, the form of sheets and particle files.
#pragma once

#include <memory>
#include <string>

namespace baker {

class Plist {
public:
    Plist();

    void setText(const std::string& key, const std::string& text);
    void setNumber(const std::string& key, double number);
    void setInteger(const std::string& key, unsigned number);
    void setFlag(const std::string& key, bool flag);
    void setDictionary(const std::string& key, Plist dictionary);

    std::string toXml() const;

private:
    std::unique_ptr<void, void (*)(void*)> m_node;
};

}  // namespace baker
