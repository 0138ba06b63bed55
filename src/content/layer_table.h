#pragma once

// Tells physics which layers meet. All other pairs pass through each other unnoticed.
void SetUpLayers();
