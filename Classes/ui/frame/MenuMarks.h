// What a menu button carries wherever it appears.
#pragma once

namespace engine {
class Node;
}

/// The shop button's flag, while a discount runs.
void addSaleFlag(engine::Node* button);
