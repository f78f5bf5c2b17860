/*
 * Builds a property-list dictionary with libplist and writes it as XML. Each setter makes a new
 * node that the dictionary then owns, so freeing the root frees the whole tree.
 */
#include "baker/raster/Plist.h"

#include <plist/plist.h>

namespace baker {

Plist::Plist() : m_node(plist_new_dict(), plist_free) {}

void Plist::setText(const std::string& key, const std::string& text) {
    plist_dict_set_item(m_node.get(), key.c_str(), plist_new_string(text.c_str()));
}

void Plist::setNumber(const std::string& key, double number) {
    plist_dict_set_item(m_node.get(), key.c_str(), plist_new_real(number));
}

void Plist::setInteger(const std::string& key, unsigned number) {
    plist_dict_set_item(m_node.get(), key.c_str(), plist_new_uint(number));
}

void Plist::setFlag(const std::string& key, bool flag) {
    plist_dict_set_item(m_node.get(), key.c_str(), plist_new_bool(flag));
}

// The parent takes over the child's node, so the child must release it or it would be freed twice.
// The emptied Plist cannot be used again.
void Plist::setDictionary(const std::string& key, Plist dictionary) {
    plist_dict_set_item(m_node.get(), key.c_str(), dictionary.m_node.release());
}

std::string Plist::toXml() const {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(m_node.get(), &xml, &length);
    // libplist allocates the text and leaves it to the caller to free.
    const std::unique_ptr<char, decltype(&std::free)> owner(xml, std::free);
    return {xml, length};
}

}  // namespace baker
