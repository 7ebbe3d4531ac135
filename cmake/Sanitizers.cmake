# ZQ614_SANITIZE instruments every target of the tree with ASan and UBSan.
if(ZQ614_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
