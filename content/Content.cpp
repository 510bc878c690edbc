// Sample content: scene and template builders registered by resource path.
